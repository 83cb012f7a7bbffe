#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

// One state of a StateMachine<T>.
template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual T StateType() const = 0;
    virtual bool CanEnter() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

// The state of type ToState may follow the state of type FromState.
template <class T>
struct StateRelation {
    T FromState;
    T ToState;
};

// A small state machine: one state object per type, made by NewState, and successor lists built from
// the relations in their order. The derived constructor calls Build, as NewState is virtual.
template <class T>
class StateMachine {
public:
    StateMachine(std::vector<StateRelation<T>> relations, T startStateType)
        : _relations(std::move(relations)), _startStateType(startStateType) {}
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    virtual std::unique_ptr<IState<T>> NewState(T type) = 0;

    virtual void Start() {
        _currentState = State(_startStateType);
        if (_currentState) _currentState->Enter();
    }
    virtual void Exit() {}

    T GetCurrentStateType() const {
        if (!_currentState) throw std::logic_error("Current State Is Null");
        return _currentState->StateType();
    }
    IState<T>* CurrentState() const { return _currentState; }

    void Enter(IState<T>* state) {
        if (_currentState) _currentState->Exit();
        _currentState = state;
        if (_currentState) _currentState->Enter();
    }
    void Enter(T type) { Enter(State(type)); }

    // Enters the first successor of the current state that can be entered; none leaves no current state.
    void EnterNextState() {
        IState<T>* current = _currentState;
        if (current) {
            for (const StateRelation<T>& relation : _relations) {
                if (relation.FromState != current->StateType()) continue;
                for (IState<T>* next : _toStateDicts[relation.FromState]) {
                    if (next->CanEnter()) {
                        Enter(next);
                        return;
                    }
                }
                break;
            }
        }
        _currentState = nullptr;
    }

    void Update() {
        if (_currentState) _currentState->Update();
    }

    IState<T>* State(T type) const {
        auto it = _stateDicts.find(type);
        return it == _stateDicts.end() ? nullptr : it->second.get();
    }
    const std::vector<IState<T>*>& Successors(T type) { return _toStateDicts[type]; }

protected:
    void Build() {
        for (const StateRelation<T>& relation : _relations) {
            Make(relation.FromState);
            Make(relation.ToState);
            _toStateDicts[relation.FromState].push_back(State(relation.ToState));
        }
    }

private:
    void Make(T type) {
        if (!_stateDicts.contains(type)) _stateDicts.emplace(type, NewState(type));
    }

    std::map<T, std::unique_ptr<IState<T>>> _stateDicts;
    std::map<T, std::vector<IState<T>*>> _toStateDicts;
    IState<T>* _currentState = nullptr;
    std::vector<StateRelation<T>> _relations;
    T _startStateType;
};
